// The program Velmora: the fish population of a river system cut by weirs.
#include <string>
#include <vector>

#include "app/windows/ProgramStart.h"
#include "platform/backend/backend.h"

int main(int argc, char** argv) {
  const int exitCode = RunVelmora(std::vector<std::string>(argv + 1, argv + argc));
  // The display goes while the services it hands back at its end still live.
  SetBackend(nullptr);
  return exitCode;
}
