#pragma once
// PayoffForm, "Payoff Chart": the profit at expiration of the last calculated transaction,
// drawn across stock prices, with its legend line, the analysis under it (its inputs, the
// curve before expiration drawn over the chart, the figures), Print, Analyze and Close.
// Modeless and sizable; it follows Calculate while it is open, and an operation change empties
// it until the next run.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chart/AnalysisPanel.h"
#include "chart/PayoffModel.h"
#include "common/Locale.h"
#include "platform/Printer.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

class PayoffForm {
 public:
  PayoffForm(ui::Host& host, platform::Printer& printer, platform::Files& files,
             const SettingsPlace& place, const Locale& locale);

  // The menu item: made when needed, shown without blocking, at its normal size.
  void Show();
  // A successful Calculate: the transaction it computed.
  void Chart(const PayoffInput& input);
  // Each analysis of the charted run, as the saved history's columns.
  void OnAnalysed(std::function<void(const std::vector<std::string>&)> tell) {
    analysis_.onAnalysed = std::move(tell);
  }
  // An operation change: nothing to chart until the next run.
  void Clear();

  // nullptr while the window does not exist.
  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }
  // The picture of what is charted now, at any size.
  Drawing Picture(const PictureSize& size) const;
  // The page that Print sends: a title, the legend, the analysis's figures, and the picture
  // below them.
  platform::PrintDocument Document() const;

 private:
  struct Charted {
    PayoffCurve curve;
    PayoffFacts facts;
    PayoffInput input;
    bool analysed = false;
  };

  void Create();
  void Resize();
  void PlaceButtons();
  void Refresh();
  void Analyze();
  std::string Legend() const;
  // What is drawn; only while something is charted.
  const PayoffCurve& Curve() const;
  const PayoffFacts& Facts() const;

  ui::Host& host_;
  platform::Printer& printer_;
  const Locale& locale_;
  std::optional<Charted> charted_;
  std::string notice_;  // what stands in place of the chart when there is none
  AnalysisPanel analysis_;
  std::unique_ptr<ui::Form> form_;
  // Looked up as the window is made.
  ui::Control* picChart_ = nullptr;
  ui::Control* lblLegend_ = nullptr;
  ui::Control* print_ = nullptr;    // Command1
  ui::Control* close_ = nullptr;    // Command2
  ui::Control* analyze_ = nullptr;  // Command3
};

}  // namespace ksv
