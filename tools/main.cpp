/*
 * Hands the arguments after the first to RunContentTool and returns its result as the exit code.
 */
#include <iostream>

#include "tools/ContentTool.h"

int main(int argc, char** argv) {
  return tools::RunContentTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
