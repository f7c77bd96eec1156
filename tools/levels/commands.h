#pragma once

#include <istream>
#include <ostream>

#include "levels/files/project.h"

namespace tavrin::levels {

// The commands of `tavrin-levels`; docs/levels.md describes them. Each throws on input that it cannot use.

void Generate(const Project& project, int jobs, std::ostream& progress);
/// False if a level fails.
bool Check(const Project& project, int jobs, std::ostream& out);
void Export(const Project& project, std::ostream& out);
void Count(std::istream& in, std::ostream& out);
void Sheet(const Project& project, int firstPack, int lastPack, std::ostream& out);

}  // namespace tavrin::levels
