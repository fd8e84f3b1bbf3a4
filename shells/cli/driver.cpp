#include "shells/cli/driver.h"

#include "runtime/services/private_files.h"
#include "shells/cli/monkey.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace ritmora::cli {

namespace {

// The data folder made if it is not there; what stands in its way when it cannot be, naming the
// folder (empty when it is a folder now).
std::string data_folder_problem(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (rt::make_private_folders(folder, ec)) return "";
  std::error_code e;
  const fs::file_status link = fs::symlink_status(folder, e);
  if (fs::is_symlink(link)) {
    const fs::path target = fs::read_symlink(folder, e);
    if (!fs::exists(fs::status(folder, e))) {
      return "the data folder " + folder + " is a link to " + target.string() + ", which does not exist";
    }
    return "the data folder " + folder + " is a link to " + target.string() + ", which is not a folder";
  }
  if (fs::exists(link)) return "the data folder " + folder + " is a file, not a folder";
  return "cannot make the data folder " + folder + ": " + ec.message();
}

}  // namespace

int run_main(int argc, char** argv) {
  CLI::App cli{"ritmora-cli: plays Ritmora headless, scripted from a file or standard input"};
  Options options;
  double dt = options.dt;
  cli.add_option("--data-dir", options.data_dir, "folder of the store, the cache and the log");
  cli.add_option("--seed", options.seed, "seed of the random numbers");
  cli.add_option("--dt", dt, "frame time in seconds (0.000001 to 10)");
  cli.add_option("--scene", options.scene, "scene to open instead of the game's first one");
  cli.add_option("script", options.script, "script file, or - for standard input");
  MonkeyOptions monkey;
  cli.add_option("--monkey", monkey.actions, "play this many random actions instead of a script")->check(CLI::PositiveNumber);
  cli.add_option("--replay", monkey.replay, "where the monkey writes its replay script");
  bool check = false;
  cli.add_flag("--check-scenes", check, "check that the game scenes resolve every name, then exit");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  try {
    options.dt = checked_frame_time(dt);
  } catch (const std::exception& e) {
    std::cerr << "--dt: " << e.what() << "\n";
    return 2;
  }
  if (!options.data_dir.empty()) {
    if (std::string problem = data_folder_problem(options.data_dir); !problem.empty()) {
      std::cerr << "ritmora-cli: " << problem << "\n";
      return 2;
    }
  }
  try {
    Session session(options);
    if (check) return check_scenes(session, std::cerr);
    if (monkey.actions > 0) {
      monkey.seed = options.seed;
      return run_monkey(session, monkey, std::cout, std::cerr);
    }
    if (options.script == "-") return run_script(session, std::cin, std::cout, std::cerr);
    std::error_code ec;
    if (std::filesystem::is_directory(options.script, ec)) {
      std::cerr << "script " << options.script << " is a folder, not a file\n";
      return 2;
    }
    std::ifstream file(options.script);
    if (!file) {
      std::cerr << "cannot open script " << options.script << "\n";
      return 2;
    }
    return run_script(session, file, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  }
}

}  // namespace ritmora::cli
