#pragma once
// Something the program is in the middle of, nested calls included: a change that it makes
// itself, whose echoes are no user events, or the messages of a window being handled. Entered
// and left only by scope, never set by hand; each scope ends in the reverse order of its start
// and before the state it counts, and a fault in that order stops the program where a test sees
// it.

namespace ksv::ui {

class InProgress {
 public:
  class [[nodiscard]] Scope {
   public:
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class InProgress;
    Scope(InProgress& state, int depth);

    InProgress& state_;
    int outer_;  // the depth that this scope found, and gives back as it ends
    int own_;    // the depth that it set
  };

  InProgress() = default;
  ~InProgress();
  InProgress(const InProgress&) = delete;
  InProgress& operator=(const InProgress&) = delete;

  // One level deeper until the scope ends.
  Scope Enter() { return Scope(*this, depth_ + 1); }
  // Not in progress until the scope ends, however deep it was: for a nested run of work that
  // is not part of the outer one (a key delivered while another key is being handled).
  Scope Pause() { return Scope(*this, 0); }

  bool Active() const { return depth_ > 0; }

 private:
  int depth_ = 0;
};

}  // namespace ksv::ui
