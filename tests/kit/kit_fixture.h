#pragma once
// A machine over a fresh directory with one program's run time, for the kit's modules, and a
// record of the interrupts they issue.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/pc98/bios.h"
#include "platform/runtime.h"
#include "tests/support/temp_dir.h"

namespace sirvel::kit {

struct IssuedInterrupt {
  uint8_t vector;
  pc98::Registers regs;  // as they went in
};

class KitTest : public testing::Test {
 protected:
  KitTest() { Start(true); }

  void Start(bool mouse_present, FrontEnd* front_end = nullptr) {
    rt_.reset();
    MachineOptions options;
    options.suite_dir = dir_.path();
    options.programs = &programs_;
    options.mouse_present = mouse_present;
    options.front_end = front_end;
    machine_ = std::make_unique<Machine>(options);
    rt_ = std::make_unique<Runtime>(*machine_);
    issued_.clear();
    bios().on_interrupt = [this](uint8_t vector, const pc98::Registers& regs) {
      issued_.push_back({vector, regs});
    };
  }

  Machine& machine() { return *machine_; }
  Runtime& rt() { return *rt_; }
  pc98::Bios& bios() { return machine_->pc98(); }

  // How many times interrupt `vector` was issued (with AX = `ax` when given).
  int Issued(uint8_t vector, int ax = -1) const {
    int n = 0;
    for (const IssuedInterrupt& i : issued_) {
      if (i.vector == vector && (ax < 0 || i.regs.ax == ax)) ++n;
    }
    return n;
  }

  tests::TempDir dir_;
  ProgramRegistry programs_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Runtime> rt_;
  std::vector<IssuedInterrupt> issued_;
};

}  // namespace sirvel::kit
