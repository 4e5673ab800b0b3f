// The program Velmora: the fish population of a river system cut by weirs.
#include <string>
#include <vector>

#include "app/ProgramStart.h"

int main(int argc, char** argv) { return RunVelmora(std::vector<std::string>(argv + 1, argv + argc)); }
