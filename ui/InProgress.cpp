#include "ui/InProgress.h"

#include <cstdio>
#include <cstdlib>

namespace ksv::ui {
namespace {

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "Kestrova: %s\n", what);
  std::abort();
}

}  // namespace

InProgress::Scope::Scope(InProgress& state, int depth)
    : state_(state), outer_(state.depth_), own_(depth) {
  state_.depth_ = depth;
}

InProgress::Scope::~Scope() {
  if (state_.depth_ != own_) Broken("a scope in progress ended before one that it holds");
  state_.depth_ = outer_;
}

InProgress::~InProgress() {
  if (depth_ != 0) Broken("a state in progress ended before its scope");
}

}  // namespace ksv::ui
