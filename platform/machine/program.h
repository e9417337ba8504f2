#pragma once
// A program of the suite: an object with its own state, started from its beginning.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sirvel {

class Runtime;

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program from its beginning. It ends by returning (as EndProgram does) or by a
  // control transfer of the run time (ChainRequest, EndRequest); the object is dropped then.
  virtual void Run() = 0;
};

using ProgramFactory = std::function<std::unique_ptr<Program>(Runtime&)>;

// The programs of the suite by their program file names ("SV101.EXE").
class ProgramRegistry {
 public:
  void Add(const std::string& file, ProgramFactory factory);
  // Case-insensitive; nullptr for a name that was not added.
  const ProgramFactory* Find(const std::string& file) const;

 private:
  std::map<std::string, ProgramFactory> factories_;
};

}  // namespace sirvel
