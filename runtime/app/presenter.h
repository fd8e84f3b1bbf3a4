// What draws the App's visible tree each frame (the renderer), holding the last drawn frame.
#pragma once

namespace rt {

class App;
struct Framebuffer;

class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void present(App& app) = 0;
  virtual const Framebuffer& frame() const = 0;
};

}  // namespace rt
