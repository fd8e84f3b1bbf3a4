// Sprites by name: pictures (RGBA bitmaps) and painters, code that draws a sprite into a box.
// Game code registers what its scenes name in Image, Toggle and Button icons.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/render/canvas.h"

namespace rt {

class SpriteLibrary {
 public:
  using Painter = std::function<void(Canvas&, PixelRect)>;

  void add(std::string name, Bitmap image) {
    painters_.erase(name);
    images_[std::move(name)] = std::move(image);
    ++version_;
  }
  void add_painter(std::string name, Painter painter) {
    images_.erase(name);
    painters_[std::move(name)] = std::move(painter);
    ++version_;
  }
  void remove(std::string_view name) {
    if (auto it = images_.find(name); it != images_.end()) images_.erase(it);
    if (auto it = painters_.find(name); it != painters_.end()) painters_.erase(it);
    ++version_;
  }

  const Bitmap* image(std::string_view name) const {
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : &it->second;
  }
  const Painter* painter(std::string_view name) const {
    auto it = painters_.find(name);
    return it == painters_.end() ? nullptr : &it->second;
  }
  bool has(std::string_view name) const { return image(name) || painter(name); }
  std::size_t size() const { return images_.size() + painters_.size(); }
  // Goes up with every change, so a renderer knows its last frame may be stale.
  uint64_t version() const { return version_; }

 private:
  std::map<std::string, Bitmap, std::less<>> images_;
  std::map<std::string, Painter, std::less<>> painters_;
  uint64_t version_ = 0;
};

}  // namespace rt
