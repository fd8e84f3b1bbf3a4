// ritmora: the game in a window.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/services/log.h"
#include "runtime/services/private_files.h"
#include "shells/desktop/folders.h"
#include "shells/desktop/window.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
#ifdef __GLIBC__
  // Large blocks (sound clips while they are made, pictures) get pages of their own, which go
  // back to the system when freed. Left to itself the allocator raises this bound after the
  // first large free, and the 35 MiB the synthesis threads used would stay with the process.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  CLI::App cli{"Ritmora, the game in a window"};
  std::string data_dir;
  std::string scene;
  uint64_t seed = 0;
  cli.add_option("--data-dir", data_dir,
                 "Folder of the save and the log (default $XDG_DATA_HOME/ritmora or ~/.local/share/ritmora); "
                 "the cache goes to DIR/cache");
  cli.add_option("--scene", scene, "Scene to open instead of the first one");
  auto* seed_option = cli.add_option("--seed", seed, "Seed of the game's random numbers (default: a fresh one)");
  bool timings = false;
  cli.add_flag("--timings", timings, "Print how long the first picture took to show");
  CLI11_PARSE(cli, argc, argv);

  ritmora::desktop::RunOptions options;
  options.folders = ritmora::desktop::resolve_folders(data_dir, [](const char* name) { return std::getenv(name); });
  options.scene = scene;
  if (seed_option->count() > 0) options.seed = seed;
  options.print_timings = timings;
  options.started = started;

  std::error_code ec;
  rt::make_private_folders(options.folders.data, ec);
  // A folder that cannot be made is not fatal: the store plays on from memory and says so.
  rt::FileLog log((std::filesystem::path(options.folders.data) / "ritmora.log").string(), rt::LogLevel::warning);
  return ritmora::desktop::run_window(options, log);
}
