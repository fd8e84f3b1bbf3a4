#include "tools/golden_compare.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>

#include "runtime/render/framebuffer.h"
#include "runtime/render/png.h"

namespace golden {

namespace fs = std::filesystem;

namespace {

std::set<std::string> pictures(const fs::path& dir) {
  std::set<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file() && e.path().extension() == ".png") out.insert(fs::relative(e.path(), dir).generic_string());
  }
  return out;
}

// The new picture dimmed, each differing pixel bright magenta, and the box around them yellow.
rt::Framebuffer difference(const rt::Framebuffer& want, const rt::Framebuffer& got, Change& c) {
  rt::Framebuffer d(got.width, got.height);
  c.x0 = got.width;
  c.y0 = got.height;
  for (int y = 0; y < got.height; ++y) {
    for (int x = 0; x < got.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * got.width + x) * 4;
      bool same = true;
      for (int k = 0; k < 4; ++k) same = same && want.rgba[i + k] == got.rgba[i + k];
      if (same) {
        const int grey = (got.rgba[i] + got.rgba[i + 1] + got.rgba[i + 2]) / 3;
        for (int k = 0; k < 3; ++k) d.rgba[i + k] = static_cast<uint8_t>(grey / 4);
      } else {
        ++c.pixels;
        c.x0 = std::min(c.x0, x);
        c.y0 = std::min(c.y0, y);
        c.x1 = std::max(c.x1, x);
        c.y1 = std::max(c.y1, y);
        d.rgba[i] = 255;
        d.rgba[i + 1] = 0;
        d.rgba[i + 2] = 255;
      }
      d.rgba[i + 3] = 255;
    }
  }
  if (c.pixels == 0) return d;
  auto mark = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= d.width || y >= d.height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * d.width + x) * 4;
    if (d.rgba[i] == 255 && d.rgba[i + 1] == 0) return;  // a differing pixel stays magenta
    d.rgba[i] = 255;
    d.rgba[i + 1] = 220;
    d.rgba[i + 2] = 0;
  };
  for (int x = c.x0 - 2; x <= c.x1 + 2; ++x) {
    mark(x, c.y0 - 2);
    mark(x, c.y1 + 2);
  }
  for (int y = c.y0 - 2; y <= c.y1 + 2; ++y) {
    mark(c.x0 - 2, y);
    mark(c.x1 + 2, y);
  }
  return d;
}

bool copy_into(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

std::string escaped(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch == '<')
      out += "&lt;";
    else if (ch == '>')
      out += "&gt;";
    else if (ch == '&')
      out += "&amp;";
    else if (ch == '"')
      out += "&quot;";
    else
      out += ch;
  }
  return out;
}

void write_page(const fs::path& review, const std::vector<Change>& changed, const std::vector<std::string>& added,
                const std::vector<std::string>& missing, int unchanged) {
  std::ofstream html(review / "index.html");
  html << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>Golden pictures: review</title>\n"
          "<style>body{background:#15121f;color:#eee;font:14px sans-serif;margin:20px}"
          "h2{margin-top:32px}.row{display:flex;gap:12px;margin:8px 0 28px}"
          ".row figure{margin:0}.row img{width:270px;height:480px;image-rendering:pixelated;border:1px solid #555}"
          "figcaption{color:#aaa;margin-bottom:4px}a{color:#8cf}</style>\n";
  html << "<h1>Golden pictures</h1>\n<p>" << changed.size() << " changed, " << added.size() << " new, "
       << missing.size() << " missing, " << unchanged << " unchanged. Click a picture for its full size.</p>\n";
  auto figure = [&](const std::string& caption, const std::string& src) {
    html << "<figure><figcaption>" << caption << "</figcaption><a href=\"" << escaped(src) << "\"><img src=\""
         << escaped(src) << "\"></a></figure>";
  };
  if (!changed.empty()) html << "<h2>Changed</h2>\n";
  for (const Change& c : changed) {
    html << "<h3>" << escaped(c.name) << "</h3><p>";
    if (c.pixels < 0) {
      html << "the picture's size changed";
    } else {
      html << c.pixels << " pixels differ, within x " << c.x0 << "–" << c.x1 << ", y " << c.y0 << "–" << c.y1;
    }
    html << "</p><div class=\"row\">";
    figure("old", "old/" + c.name);
    figure("new", "new/" + c.name);
    if (c.pixels >= 0) figure("difference", "diff/" + c.name);
    html << "</div>\n";
  }
  if (!added.empty()) html << "<h2>New (no golden yet)</h2>\n<div class=\"row\" style=\"flex-wrap:wrap\">";
  for (const std::string& n : added) figure(escaped(n), "new/" + n);
  if (!added.empty()) html << "</div>\n";
  if (!missing.empty())
    html << "<h2>Missing (a golden that no script takes now)</h2>\n<div class=\"row\" style=\"flex-wrap:wrap\">";
  for (const std::string& n : missing) figure(escaped(n), "old/" + n);
  if (!missing.empty()) html << "</div>\n";
}

}  // namespace

Comparison compare(const fs::path& golden, const fs::path& fresh, const fs::path& review, std::ostream* log) {
  Comparison out;
  std::error_code ec;
  fs::remove_all(review, ec);
  fs::create_directories(review, ec);
  if (ec) {
    out.error = "cannot make " + review.string() + ": " + ec.message();
    return out;
  }
  const std::set<std::string> old_names = pictures(golden), new_names = pictures(fresh);
  std::set<std::string> all = old_names;
  all.insert(new_names.begin(), new_names.end());
  auto say = [log](const std::string& line) {
    if (log) *log << line << "\n";
  };
  for (const std::string& name : all) {
    const bool had = old_names.count(name) != 0, has = new_names.count(name) != 0;
    if (!has) {
      out.missing.push_back(name);
      copy_into(golden / name, review / "old" / name);
      say("missing " + name + ": the golden has no picture taken for it");
      continue;
    }
    if (!had) {
      out.added.push_back(name);
      copy_into(fresh / name, review / "new" / name);
      say("new " + name + ": no golden yet");
      continue;
    }
    rt::Framebuffer want, got;
    std::string error;
    if (!rt::read_png((golden / name).string(), want, &error) || !rt::read_png((fresh / name).string(), got, &error)) {
      out.error = error;
      return out;
    }
    Change c{name};
    if (want.width != got.width || want.height != got.height) {
      c.pixels = -1;
      say("changed " + name + ": " + std::to_string(got.width) + "x" + std::to_string(got.height) +
          " against the golden's " + std::to_string(want.width) + "x" + std::to_string(want.height));
    } else if (want.rgba == got.rgba) {
      ++out.unchanged;
      continue;
    } else {
      const rt::Framebuffer d = difference(want, got, c);
      const fs::path diff = review / "diff" / name;
      fs::create_directories(diff.parent_path(), ec);
      rt::write_png(d, diff.string(), false);
      say("changed " + name + ": " + std::to_string(c.pixels) + " pixels differ within x " + std::to_string(c.x0) +
          "-" + std::to_string(c.x1) + ", y " + std::to_string(c.y0) + "-" + std::to_string(c.y1) + "; difference in " +
          diff.string());
    }
    copy_into(golden / name, review / "old" / name);
    copy_into(fresh / name, review / "new" / name);
    out.changed.push_back(c);
  }
  write_page(review, out.changed, out.added, out.missing, out.unchanged);
  return out;
}

}  // namespace golden
