/*
 * Keeps the figures of each benchmark by name while the usual console report goes on, and at the
 * end prints them as a table against their bounds. ReportRuns fills the results as runs finish;
 * PrintTable then looks up the benchmarks it knows, passes over those that were not run, and
 * gathers all rows before it writes the first, as the column widths depend on them all. Benchmark
 * and counter names are matched as text, so renaming one where it is set means renaming it here.
 */
#include "support/summary.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/window_bench.h"

namespace tavrin {
namespace {

// Adjusted times come in the unit that the benchmark chose, so they are brought to one unit before
// they meet a bound: 2500 in microseconds becomes 2.5.
double ToMs(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return value / 1e6;
    case benchmark::kMicrosecond:
      return value / 1e3;
    case benchmark::kMillisecond:
      return value;
    case benchmark::kSecond:
      return value * 1e3;
  }
  return value;
}

// A line of the table, already formatted, so that its columns can be measured before anything is
// printed.
struct Row {
  std::string figure;
  std::string measured;
  std::string baseline;
  std::string bound;
  /// None for a figure that is only shown.
  std::optional<bool> met = false;
};

// Three decimals below 10 and none from there on: "0.250 ms", "300 ms". Bounds are checked on the
// unrounded values, so a figure may print the same as its limit and still miss it.
std::string Ms(double value) { return value < 10 ? fmt::format("{:.3f} ms", value) : fmt::format("{:.0f} ms", value); }

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Failed runs have no figures worth keeping, and aggregates over repetitions, such as a mean,
    // are not runs of their own.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    // With repetitions, a later run of the same name overwrites the times and counters of the one
    // before.
    Result& result = results[run.benchmark_name()];
    result.cpuMs = ToMs(run.GetAdjustedCPUTime(), run.time_unit);
    result.realMs = ToMs(run.GetAdjustedRealTime(), run.time_unit);
    for (const auto& [name, counter] : run.counters) result.counters[name] = counter.value;
  }
}

// The library appends parts such as "/iterations:3" to a name, so a name also matches whatever
// continues it after a slash. The slash keeps "SignalDispatch/6" from finding "SignalDispatch/64".
// With several matches, the first in the container's order is returned. The pointer leads into the
// stored results.
const SummaryReporter::Result* SummaryReporter::Find(const std::string& name) const {
  for (const auto& [fullName, result] : results) {
    if (fullName == name || fullName.starts_with(name + "/")) return &result;
  }
  return nullptr;
}

void SummaryReporter::PrintTable(std::ostream& out) const {
  std::vector<Row> rows;
  // A counter that was not set reads as 0, the same as a measured zero. Where the two must be told
  // apart, ask the counters themselves, as the frame gaps below do.
  const auto counter = [](const Result& result, const std::string& name) {
    const auto found = result.counters.find(name);
    return found == result.counters.end() ? 0.0 : found->second;
  };
  // Adds a row with a strict bound: a value equal to the limit misses it.
  const auto ms = [&](const std::string& figure, double value, double limit, std::string baseline = "") {
    rows.push_back({figure, Ms(value), std::move(baseline), "< " + Ms(limit), value < limit});
  };
  // Adds three rows for one benchmark, or none if it was not run. The two indented figures belong
  // to the row above them, so they have to follow it directly.
  const auto frame = [&](const std::string& name, const std::string& where) {
    const Result* result = Find(name);
    if (!result) return;
    ms("Frame, " + where + " (CPU before the GPU)", result->cpuMs, 1);
    const double drawCalls = counter(*result, "draw_calls");
    rows.push_back({"  its draw calls", fmt::format("{:.0f}", drawCalls), "", "<= 30", drawCalls <= 30});
    const double allocations = counter(*result, "allocs");
    // The comparison is exact although the text is rounded: one allocation in 1000 iterations
    // averages 0.001, prints as 0.00 and still misses.
    rows.push_back({"  its allocations", fmt::format("{:.2f}", allocations), "", "0", allocations == 0});
  };

  if (const Result* window = Find("WindowedGame")) {
    const double bare = counter(*window, "bare_first_frame_ms");
    const double game = counter(*window, "first_frame_ms");
    // The limit moves with the machine: if the bare program takes 40 ms to its first frame, the
    // game may take 60.
    rows.push_back({"First frame from launch", Ms(game), Ms(bare) + " bare program",
                    fmt::format("<= {}", Ms(bare * 1.5)), game <= bare * 1.5});
    // Only the work is held to the limit; the wall time beside it is there for comparison.
    ms("Work from launch to the splash's tap", counter(*window, "splash_work_ms"), 300,
       Ms(counter(*window, "splash_wait_ms")) + " of wall time");
    const double minimised = counter(*window, "minimised_percent");
    rows.push_back({"CPU while minimised", fmt::format("{:.2f} % of a core", minimised), "", "< 1 %", minimised < 1});

    const std::vector<std::string> screens = WindowScreenNames();
    for (std::size_t index = 0; index < screens.size(); ++index) {
      // A screen's counters carry its place in the list of names, so the town's cores on the first
      // screen are "s0_town_cores". The order of that list therefore decides which name a figure
      // is shown under.
      const std::string prefix = fmt::format("s{}_", index);
      const auto figure = [&](const std::string& kind, const std::string& name) {
        return counter(*window, prefix + kind + "_" + name);
      };
      // The bound: three quarters of what blending one picture over all of the window costs in each frame, measured
      // in the same run, as the cores that a frame costs differ from machine to machine. A game that shows fewer
      // pictures than the bare program spends less, so that counts as missed too.
      constexpr double kMostScreens = 0.75;
      const double bareFps = figure("bare", "fps");
      // Each game's reference is the fill run just before it and the one just after it, of which the town's after is
      // the board's before.
      std::string before = "fill";
      // The town has to come before the board: "before" starts as the plain fill run and then
      // passes the town's closing fill on as the board's opening one.
      for (const auto& [kind, where] : {std::pair{"town", "finished town"}, std::pair{"board", "busiest board"}}) {
        const std::string after = std::string(kind) + "_fill";
        const double fillBefore = figure(before, "cores");
        const double fillAfter = figure(after, "cores");
        // Fills of 0.40 and 0.50 cores give a reference of 0.45. If the closing fill has no
        // figure, the opening one stands alone.
        const double fillCores = fillAfter > 0 ? (fillBefore + fillAfter) / 2 : fillBefore;
        before = after;
        const double cores = figure(kind, "cores");
        const double fps = figure(kind, "fps");
        // Against a fill of 0.45 cores, 0.27 is 0.60 screens and within the bound, while 0.36 is
        // 0.80 and misses it. Without any fill figure the share becomes huge, so the row misses
        // instead of dividing by zero.
        const double share = fillCores > 0 ? cores / fillCores : 1e9;
        rows.push_back({fmt::format("CPU, {}, {}", where, screens[index]),
                        fmt::format("{:.2f} screens ({:.2f} cores) at {:.0f} fps", share, cores, fps),
                        fmt::format("fill {:.2f} ({:.2f} before, {:.2f} after), bare {:.2f} cores at {:.0f} fps",
                                    fillCores, fillBefore, fillAfter, figure("bare", "cores"), bareFps),
                        fmt::format("<= {:.2f} at >= {:.0f} fps", kMostScreens, bareFps * 0.9),
                        share <= kMostScreens && fps >= bareFps * 0.9});
        const double drawCalls = figure(kind, "drawCalls");
        rows.push_back(
            {"  its most draw calls in a picture", fmt::format("{:.0f}", drawCalls), "", "<= 30", drawCalls <= 30});
      }
      const auto mib = [](double value) { return fmt::format("{:.1f} MiB", value); };
      // The empty optional marks a row without a bound: it gets no verdict and stays out of the
      // totals.
      rows.push_back({fmt::format("Peak memory, finished town, {}", screens[index]), mib(figure("town", "peakMb")),
                      mib(figure("bare", "peakMb")) + " bare", "", std::nullopt});
      const double bareMemory = figure("bare", "residentMb");
      const double townMemory = figure("town", "residentMb");
      // The first screen is held to the bare program's memory plus 50 MiB, so 60 bare allows 110;
      // the others are held to a flat 200 MiB.
      const bool small = index == 0;
      rows.push_back({fmt::format("Memory after a minute, finished town, {}", screens[index]), mib(townMemory),
                      mib(bareMemory) + " bare", small ? "<= " + mib(bareMemory + 50) : "< 200 MiB",
                      small ? townMemory <= bareMemory + 50 : townMemory < 200});
      const auto gaps = [&](const std::string& kind) {
        return fmt::format("{:.1f}/{:.1f}/{:.1f} ms", figure(kind, "medianMs"), figure(kind, "p99Ms"),
                           figure(kind, "maxMs"));
      };
      for (const auto& [kind, where] : {std::pair{"town", "finished town"}, std::pair{"board", "busiest board"},
                                        std::pair{"mission", "a mission to its score screen"}}) {
        // Gaps that were not recorded would read as 0 and pass every limit, so their row is left
        // out instead.
        if (!window->counters.contains(prefix + kind + "_maxMs")) continue;
        const double p99 = figure(kind, "p99Ms");
        const double longShare = figure(kind, "longShare");
        // Both conditions must hold. A share of 0.001 is one per mille: of 3600 gaps, 3 may be
        // long, but 4 are too many.
        rows.push_back({fmt::format("Frames, median/p99/max, {}, {}", where, screens[index]),
                        fmt::format("{}, {:.2f} per mille over 33 ms", gaps(kind), longShare * 1000),
                        gaps("bare") + " bare", "p99 <= 20 ms, <= 1 per mille over 33 ms",
                        p99 <= 20 && longShare <= 0.001});
      }
    }
  }
  frame("FrameOnTheBusiestBoard", "solved busiest board, four trains");
  frame("FrameInTheFinishedTown", "finished town");
  if (const Result* slowest = Find("SlowestFrames")) {
    for (const auto& [name, moment] : {std::pair{"first_popup_ms", "the first popup"},
                                       std::pair{"level_start_ms", "a level start"}, std::pair{"save_ms", "a save"}}) {
      ms(std::string("Slowest frame at ") + moment, counter(*slowest, name), 8);
    }
  }
  if (const Result* shipped = Find("ExitCheckOnShippedLevels")) {
    ms("Exit check, worst shipped level", counter(*shipped, "worst_ms"), 1,
       fmt::format("{:.0f} positions", counter(*shipped, "positions")));
  }
  // Looked up outside the condition because the comparison with the unpruned search needs it as
  // well.
  const Result* pruned = Find("ExitCheckOnOpenBoards/pruned");
  if (pruned) {
    ms("Exit check, worst open 5x7 position", counter(*pruned, "worst_ms"), 1,
       fmt::format("p99 {} of {:.0f} positions", Ms(counter(*pruned, "p99_ms")), counter(*pruned, "positions")));
  }
  // Both searches must have been run, or there is nothing to compare. Sample times of 5000 ms
  // unpruned and 40 ms pruned give 125x.
  if (const Result* unpruned = Find("ExitCheckOnOpenBoards/unpruned"); pruned && unpruned) {
    // On the positions that both searched.
    const double speedUp = counter(*unpruned, "sample_ms") / counter(*pruned, "sample_ms");
    rows.push_back({"  a sample of them, pruned", fmt::format("{:.0f}x faster", speedUp),
                    fmt::format("{} unpruned, {:.0f} positions", Ms(counter(*unpruned, "sample_ms")),
                                counter(*unpruned, "positions")),
                    ">= 100x", speedUp >= 100});
  }
  if (const Result* start = Find("WarmLevelStart")) ms("Warm level start", start->cpuMs, 5);
  if (const Result* sprites = Find("FrameOf2000TweenedSprites")) {
    ms("Frame of 2,000 tweened sprites", sprites->cpuMs, 1);
    const double allocations = counter(*sprites, "allocs");
    rows.push_back({"  its allocations", fmt::format("{:.2f}", allocations), "", "0", allocations == 0});
  }
  // The full name picks the run with 64 listeners; the bare name would match the run with one as
  // well.
  if (const Result* dispatch = Find("SignalDispatch/64")) {
    const double allocations = counter(*dispatch, "allocs");
    rows.push_back(
        {"Signal dispatch to 64, allocations", fmt::format("{:.2f}", allocations), "", "0", allocations == 0});
  }

  // The starting widths are the lengths of the four headings, so a column of short values still
  // fits its title.
  std::size_t widths[4] = {6, 8, 8, 5};
  for (const Row& row : rows) {
    widths[0] = std::max(widths[0], row.figure.size());
    widths[1] = std::max(widths[1], row.measured.size());
    widths[2] = std::max(widths[2], row.baseline.size());
    widths[3] = std::max(widths[3], row.bound.size());
  }
  // Takes the widths by reference, so it may only be called once the loop above has settled them.
  // The first column is aligned left and the next three right; the verdict comes last and needs no
  // padding.
  const auto line = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                        std::string_view e) {
    out << fmt::format("{:<{}}  {:>{}}  {:>{}}  {:>{}}  {}\n", a, widths[0], b, widths[1], c, widths[2], d, widths[3],
                       e);
  };
  out << '\n';
  line("Figure", "Measured", "Baseline", "Bound", "");
  int bounded = 0;
  int missed = 0;
  for (const Row& row : rows) {
    line(row.figure, row.measured, row.baseline, row.bound, !row.met ? "" : *row.met ? "met" : "MISSED");
    bounded += row.met ? 1 : 0;
    // The optional is tested before it is read, so a row without a bound counts neither as bounded
    // nor as missed. Of 12 rows with one unbounded and two missed, the closing line says "9 of 11
    // figures met; 2 missed".
    missed += row.met && !*row.met ? 1 : 0;
  }
  out << fmt::format("\n{} of {} figures met{}\n", bounded - missed, bounded,
                     missed ? fmt::format("; {} missed", missed) : "");
}

}  // namespace tavrin
