/*
 * Reads the command line and runs the one subcommand it names, through callbacks that fire inside
 * `parse`. They capture the option variables by reference and so see the values given by the user.
 * Errors from the options and from the work itself both end up in the handlers below, which turn
 * them into exit codes.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "levels/commands.h"

int main(int argc, char** argv) {
  using namespace tavrin::levels;
  std::string root = Project::BuiltFrom();
  // `hardware_concurrency` may return 0 when the number of cores is unknown.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int firstPack = 0;
  int lastPack = 44;
  bool passed = true;

  CLI::App app("Makes and proves the levels.", "tavrin-levels");
  app.require_subcommand(1);
  // Lets the shared options follow the subcommand, as in `check -j 4`. Subcommands inherit this
  // when they are added, so it has to be set before them.
  app.fallthrough();
  app.add_option("--project", root, "The source tree (default: the one this was built from)")
      ->check(CLI::ExistingDirectory);
  app.add_option("-j,--jobs", jobs, "Threads or processes (default: one for each core)")->check(CLI::Range(1, 256));
  app.add_subcommand("generate", "Makes the levels again from their seeds")->callback([&] {
    Generate(Project(root), jobs, std::cerr);
  });
  app.add_subcommand("check", "Proves every shipped level")->callback([&] {
    passed = Check(Project(root), jobs, std::cout);
  });
  app.add_subcommand("export", "Prints every shipped level, a line each")->callback([&] {
    Export(Project(root), std::cout);
  });
  app.add_subcommand("count", "Prints the number of solutions of the level on standard input")->callback([] {
    Count(std::cin, std::cout);
  });
  CLI::App& sheet = *app.add_subcommand("sheet", "Prints a contact sheet of some packs, as SVG");
  sheet.add_option("first", firstPack, "The first pack's index")->capture_default_str();
  sheet.add_option("last", lastPack, "The last pack's index")->capture_default_str();
  sheet.callback([&] { Sheet(Project(root), firstPack, lastPack, std::cout); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too. It derives from std::exception, so it must
    // be caught before the general handler, which would report it as an error.
    return app.exit(help);
  } catch (const std::exception& error) {
    std::cerr << "tavrin-levels: " << error.what() << '\n';
    // 2 stands for a command line that could not be read, 1 for work that failed.
    return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
  }
  // Flushing here lets a failed write, as on a full disk, change the exit code.
  return passed && std::cout.flush() ? 0 : 1;
}
