#pragma once
// The analysis part of the chart window: the input boxes with their labels and the figure
// labels under the chart. A run fills the boxes (the stock price, the implied volatility of
// the option price typed, the rate kept from the last time, the trade's first date) and
// analyses quietly; Analyze reads what the user typed, names the first box it cannot use in a
// message, and otherwise analyses again and keeps the rate.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/AnalysisBoxes.h"
#include "chart/AnalysisText.h"
#include "chart/PayoffModel.h"
#include "platform/Files.h"
#include "settings/SettingsPlace.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

class AnalysisPanel {
 public:
  AnalysisPanel(ui::Host& host, platform::Files& files, const SettingsPlace& place,
                const Locale& locale);

  static std::vector<ui::ControlSpec> Controls();
  // In twips: the height the panel takes at any width.
  static int Height();
  // In twips: the width its boxes take side by side.
  static int LeastWidth();

  // A newly made window: its controls, and what they showed before it was closed.
  void Attach(ui::Form& form);
  void Layout(int left, int top, int width);

  void Start(const PayoffInput& input, const PayoffCurve& curve, const PayoffFacts& facts);
  // Nothing to analyze; `why` says so in place of the figures.
  void Stop(const std::string& why = "");
  // Whether Analyze has a trade to read the boxes against.
  bool Analyzable() const { return trade_.has_value(); }
  // False when a box could not be read; its message has been shown.
  bool Apply();

  // Each analysis made, as the saved history's columns.
  std::function<void(const std::vector<std::string>&)> onAnalysed;

  const CurveBefore* Before() const { return figures_.before ? &*figures_.before : nullptr; }
  // The expiration curve as the analysis sees it, where it differs from the run's: with the
  // dividends the shares receive, or the naked call's strike typed here; nullptr otherwise.
  struct Expiration {
    PayoffCurve curve;
    PayoffFacts facts;
  };
  const Expiration* Analysed() const { return analysed_ ? &*analysed_ : nullptr; }
  // The figures that have something to say, in the window's order, for the printout.
  std::vector<std::string> Lines() const;

 private:
  struct Trade {
    PayoffInput input;
    PayoffCurve curve;
    PayoffFacts facts;
    TradeDays days;
  };

  AnalysisTexts BoxTexts() const;
  bool Solve(const AnalysisInputs& inputs);
  void Analyze(const AnalysisInputs& inputs);
  void SayNewCallAlone();
  bool ApplyDividends();
  Trade AsAnalysed(const AnalysisInputs& inputs);
  PayoffInput AnalysedInput(const AnalysisInputs& inputs) const;
  void ClearFigures();
  void Tell(const AnalysisMessage& message);
  void KeepRate();
  void Show();
  void LayoutFigures();

  ui::Host& host_;
  platform::Files& files_;
  const SettingsPlace& place_;  // where KSV.INI is kept, and so the rate
  const Locale& locale_;
  std::optional<Trade> trade_;
  AnalysisTexts boxes_{};
  std::string filledVolatility_;  // what the box was filled with: the user has not typed over it
  std::optional<std::string> savedRate_;
  AnalysisFigures figures_;
  std::optional<Expiration> analysed_;
  FigureTexts texts_{};
  ui::Form* form_ = nullptr;
  ui::Rect at_{};  // where the last layout put the panel
};

}  // namespace ksv
