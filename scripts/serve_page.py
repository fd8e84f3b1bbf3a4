#!/usr/bin/env python3
"""Serves the built page as a static host should: the build's brotli or gzip copy of a file when
the browser takes it (Content-Encoding, Vary), every file revalidated (no-cache with an ETag, so
an unchanged file costs a 304 and a new build is seen at once), and the right types for
WebAssembly and the manifest. One line a request on stdout: method, path, status, encoding, bytes.

  serve_page.py DIR [--host 127.0.0.1] [--port 8080]
"""
import argparse
import email.utils
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}


LOG_LOCK = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        rel = os.path.normpath(path.lstrip("/")) if path not in ("", "/") else "index.html"
        file = os.path.join(self.root, rel)
        if rel.startswith("..") or rel.endswith((".br", ".gz")) or not os.path.isfile(file):
            return self.send(404, {}, b"not found\n", body, "", len(b"not found\n"))
        accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding, sent = "", file
        for enc, ext in (("br", ".br"), ("gzip", ".gz")):
            if enc in accepted and os.path.isfile(file + ext):
                encoding, sent = enc, file + ext
                break
        st = os.stat(sent)
        etag = f'"{st.st_size:x}-{st.st_mtime_ns:x}{"-" + encoding if encoding else ""}"'
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(file)[1], "application/octet-stream"),
            "Cache-Control": "no-cache",
            "ETag": etag,
            "Last-Modified": email.utils.formatdate(st.st_mtime, usegmt=True),
            "Vary": "Accept-Encoding",
        }
        if encoding:
            headers["Content-Encoding"] = encoding
        if self.headers.get("If-None-Match") == etag:
            return self.send(304, headers, b"", False, encoding, 0)
        with open(sent, "rb") as f:
            data = f.read()
        self.send(200, headers, data, body, encoding, len(data))

    def send(self, code, headers, data, body, encoding, length):
        self.send_response_only(code)
        for k, v in headers.items():
            self.send_header(k, v)
        if code != 304:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        if body and data:
            self.wfile.write(data)
        line = f"{self.command} {self.path} {code} {encoding or '-'} {len(data) if body else 0}\n"
        with LOG_LOCK:  # answers are sent from several threads; a line is written whole
            sys.stdout.write(line)
            sys.stdout.flush()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that drops a connection it no longer needs is no fault of the page.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    a = ap.parse_args()
    Handler.root = os.path.abspath(a.dir)
    server = Server((a.host, a.port), Handler)
    print(f"serving {Handler.root} on http://{a.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
