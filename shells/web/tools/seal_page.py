#!/usr/bin/python3
"""Finishes a build of the page: names its version (a digest of every file), writes the service
worker that keeps those files (sw.js) and the list the page's progress bar reads (build.js), then
a brotli and a gzip copy of each file worth compressing, for servers that send them as they are.

  seal_page.py PAGE_DIR SW_TEMPLATE
"""
import gzip
import hashlib
import json
import os
import subprocess
import sys

COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")
WRITTEN = ("sw.js", "build.js")


def write_if_changed(path, text):
    data = text.encode("utf-8")
    if os.path.exists(path) and open(path, "rb").read() == data:
        return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def compress(path):
    """path.br and path.gz, redone only when the file is newer than its copies."""
    for ext, make in ((".gz", gzip_copy), (".br", brotli_copy)):
        out = path + ext
        if os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            continue
        make(path, out + ".tmp")
        os.replace(out + ".tmp", out)


def gzip_copy(path, out):
    with open(path, "rb") as src, open(out, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as z:
            z.write(src.read())


def brotli_copy(path, out):
    subprocess.run(["brotli", "-q", "11", "-f", "-o", out, path], check=True)


def main():
    page, template = sys.argv[1], sys.argv[2]
    files = []
    for root, _, names in os.walk(page):
        for name in names:
            rel = os.path.relpath(os.path.join(root, name), page).replace(os.sep, "/")
            if rel.endswith((".br", ".gz", ".tmp")) or rel in WRITTEN:
                continue
            files.append(rel)
    files.sort()
    digest = hashlib.sha256()
    sizes = {}
    for rel in files:
        data = open(os.path.join(page, rel), "rb").read()
        digest.update(rel.encode() + b"\0" + data)
        sizes[rel] = len(data)
    version = digest.hexdigest()[:16]
    listed = files + ["build.js"]
    sw = open(template, encoding="utf-8").read()
    sw = sw.replace("@VERSION@", version).replace("@FILES@", json.dumps(listed))
    write_if_changed(os.path.join(page, "sw.js"), sw)
    write_if_changed(os.path.join(page, "build.js"),
                     "// Written by the build: this build's version and its files' sizes.\n"
                     f"self.ritmoraBuild = {json.dumps({'version': version, 'sizes': sizes}, sort_keys=True)};\n")
    for rel in files + list(WRITTEN):
        if rel.endswith(COMPRESSED):
            compress(os.path.join(page, rel))
    total = sum(sizes.values())
    print(f"page {version}: {len(files)} files, {total} bytes")


if __name__ == "__main__":
    main()
