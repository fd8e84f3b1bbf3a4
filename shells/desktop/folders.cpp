#include "shells/desktop/folders.h"

#include <filesystem>

namespace ritmora::desktop {

namespace {
namespace fs = std::filesystem;

// An XDG base folder if the variable names an absolute path, else `home / fallback`.
fs::path base(const EnvLookup& env, const char* variable, const char* fallback) {
  if (const char* v = env(variable); v && *v && fs::path(v).is_absolute()) return fs::path(v);
  const char* home = env("HOME");
  if (home && *home) return fs::path(home) / fallback;
  return fs::path(".") / fallback;
}

}  // namespace

Folders resolve_folders(std::string_view data_dir_option, const EnvLookup& env) {
  if (!data_dir_option.empty()) {
    fs::path dir(data_dir_option);
    return {dir.string(), (dir / "cache").string()};
  }
  return {(base(env, "XDG_DATA_HOME", ".local/share") / "ritmora").string(),
          (base(env, "XDG_CACHE_HOME", ".cache") / "ritmora").string()};
}

}  // namespace ritmora::desktop
