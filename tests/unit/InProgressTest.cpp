#include <gtest/gtest.h>

#include <memory>

#include "ui/InProgress.h"

namespace ksv::ui {
namespace {

TEST(InProgressTest, NestedScopesKeepItActiveUntilTheOutermostEnds) {
  InProgress change;
  EXPECT_FALSE(change.Active());
  {
    const InProgress::Scope outer = change.Enter();
    {
      const InProgress::Scope inner = change.Enter();
      EXPECT_TRUE(change.Active());
    }
    EXPECT_TRUE(change.Active());
  }
  EXPECT_FALSE(change.Active());
}

TEST(InProgressTest, APauseHidesTheOuterScopesAndGivesThemBack) {
  InProgress key;
  const InProgress::Scope arrow = key.Enter();
  {
    const InProgress::Scope other = key.Pause();
    EXPECT_FALSE(key.Active());
    {
      const InProgress::Scope again = key.Enter();
      EXPECT_TRUE(key.Active());
    }
    EXPECT_FALSE(key.Active());
  }
  EXPECT_TRUE(key.Active());
}

TEST(InProgressDeathTest, AScopeThatEndsBeforeOneItHoldsStopsTheProgram) {
  EXPECT_DEATH(
      {
        InProgress change;
        // On the heap, where a scope can outlive what it was made in.
        auto outer = std::unique_ptr<InProgress::Scope>(new InProgress::Scope(change.Enter()));
        const InProgress::Scope inner = change.Enter();
        outer.reset();
      },
      "ended before one that it holds");
}

TEST(InProgressDeathTest, AStateThatEndsBeforeItsScopeStopsTheProgram) {
  EXPECT_DEATH(
      {
        auto change = std::make_unique<InProgress>();
        auto open = std::unique_ptr<InProgress::Scope>(new InProgress::Scope(change->Enter()));
        change.reset();
      },
      "ended before its scope");
}

}  // namespace
}  // namespace ksv::ui
