// Where the desktop game keeps its files: the save folder (store, log) and the cache folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ritmora::desktop {

struct Folders {
  std::string data;
  std::string cache;
};

// Reads an environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// With a --data-dir the whole game lives below it (cache in DIR/cache). Otherwise the XDG
// folders: $XDG_DATA_HOME/ritmora and $XDG_CACHE_HOME/ritmora, falling back to
// ~/.local/share/ritmora and ~/.cache/ritmora. XDG paths that are empty or relative are ignored,
// as the XDG rules say. Without HOME either, the current folder is used.
Folders resolve_folders(std::string_view data_dir_option, const EnvLookup& env);

}  // namespace ritmora::desktop
