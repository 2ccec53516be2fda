// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design calculation in sequence: element list, analysis input text, solution of the two
// analysis models, load combinations, envelopes and checks; with a thickness search, repeated over
// the thicknesses of the chosen profile until the checks pass. Runs without any window: progress
// goes to a callback, and the last pass's input texts and analysis messages stay readable.
// The whole design operation as the design button runs it (laying out parts, naming thicknesses,
// restoring the input on cancel) is DesignProject (design_project.h).

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;

class CalculationRun {
public:
    explicit CalculationRun(KAIKKI_data& model) : model_(model) {}

    // Called with the step reached: 0, 10, 20, 30, 40, 50, 70, 90 in a pass, 100 when a thickness
    // search has found a passing set. Called on the thread that runs the calculation.
    std::function<void(int)> Progress;
    // A request to stop, set from any thread (null: the run cannot be cancelled). Read before every
    // step of a pass and between load combinations while the envelopes and checks are built.
    const std::atomic<bool>* Cancel = nullptr;

    // Runs the calculation. search 1: every sheet part whose thickness is 0 (or a trial thickness
    // that failed) tries the profile's thicknesses in catalogue order. The outcome is the model's
    // ResultsValid and result tables. ResultsValid is 0 while the run goes on and becomes 1 only
    // when the checks of the last pass are complete. Returns the number of passes run.
    // Input refused before the analysis (DesignInputRefusal): no pass runs (0 returned), the design
    // and connection results and the parts' utilisations are emptied and Refusal() says why.
    // Cancelled: ResultsValid stays 0, the result tables and the sheet parts' utilisations are
    // emptied and every sheet part keeps the thickness it had before the run (Cancelled() true).
    int RunCalculation(int search);
    // Whether the last RunCalculation stopped on a cancel request.
    bool Cancelled() const { return cancelled_; }
    // Reads, checks and solves UltimateModel (which = 1) or ServiceModel (any other value) from
    // input. 0 on success; -1 on failure, with the model's whole message text copied into messages.
    // ResultsValid becomes 0 (the model's analysis no longer belongs to the results): it is the run,
    // not a solved model, that makes results valid.
    int SolveModel(const std::vector<std::string>& input, std::vector<std::string>& messages, int which);
    // Empties DesignResults and ConnectionResults and resets the utilisations stored on the sheet
    // parts (span, deflection and overall to 0, support and diaphragm to -1).
    void ClearResults();

    // Why the last RunCalculation refused the input before the analysis; empty when it did not.
    const std::string& Refusal() const { return refusal_; }
    // Input texts and failure messages of the last pass.
    const std::vector<std::string>& UltimateInput() const { return ultimateInput_; }
    const std::vector<std::string>& ServiceInput() const { return serviceInput_; }
    const std::vector<std::string>& UltimateMessages() const { return ultimateMessages_; }
    const std::vector<std::string>& ServiceMessages() const { return serviceMessages_; }
    // Last progress position reported.
    int ProgressPosition() const { return progress_; }

private:
    void Report(int position);
    // Whether a stop was requested; once seen, remembered in cancelled_.
    bool StopRequested();
    // One pass: 1 when the checks passed, 0 when they did not, -1 when a model failed or the pass
    // was cancelled (results incomplete).
    int RunPass();
    // Thickness option of every sheet part record, in table order.
    std::vector<int> Thicknesses() const;

    KAIKKI_data& model_;
    std::vector<std::string> ultimateInput_;
    std::vector<std::string> serviceInput_;
    std::vector<std::string> ultimateMessages_;
    std::vector<std::string> serviceMessages_;
    std::string refusal_;
    int progress_ = 0;
    bool cancelled_ = false;
    bool combinationsBuilt_ = false;  // by a pass of the run going on
};

}  // namespace kirvos
