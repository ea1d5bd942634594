#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tools {

// `quorvel-content <command> [options]` without the program name. Results go to `out`,
// messages and progress to `err`. Returns 0 when all is well, 1 when problems were found or a
// step failed, 2 for wrong usage.
int RunContentTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tools
