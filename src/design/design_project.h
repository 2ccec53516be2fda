// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design operation: what the design button does, in one place, for the design window, the
// command line and the tests. It lays out the sheet parts when there are none, runs the
// calculation (searching the thickness of every part left without one) and names the thicknesses
// found.
//
//   std::atomic<bool> stop{false};
//   DesignOutcome outcome = DesignProject(model, [](int step) { ... }, &stop);
//   if (outcome.Status == kDesignComplete) ... model.ResultsValid is 1 ...
//
// Threads: DesignProject reads and writes only the model it is given and calls progress on its
// own thread. A window designs a copy (CopyForDesign) in a worker thread, may set the cancel flag
// from the interface thread at any time, and takes the finished design over (TakeOverDesign):
//
//   ProjectInput input = model.Snapshot();
//   auto copy = CopyForDesign(model);            // interface thread
//   DesignOutcome outcome = DesignProject(*copy, progress, &stop);   // worker thread
//   TakeOverDesign(model, input, *copy);        // interface thread, when the worker is done

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kirvos {

class KAIKKI_data;
struct ProjectInput;

enum DesignStatus {
    // Every check of the last pass ran: ResultsValid 1 (a utilisation may still exceed 100 %).
    kDesignComplete = 0,
    // An analysis model failed its checks or its solution: ResultsValid 0, the models' messages say
    // why.
    kDesignNotSolved = -1,
    // The profile chosen has no data file beside the program: nothing was changed or calculated.
    kDesignNoProfile = -2,
    // Stopped on request: the project's input is as it was before the call, ResultsValid 0 and
    // every result table empty.
    kDesignCancelled = -3,
    // The input was refused before anything was computed (DesignInputRefusal: impossible geometry,
    // too many spans, a factor out of range, a fastener not in the catalogue, unusable diaphragm
    // data): the input unchanged, ResultsValid 0, every result table empty; Refusal says why.
    kDesignRefused = -4,
};

// What a design leaves besides the model: its status, the passes run, why the input was refused,
// and, from the last pass, the analysis input text and the messages of a model that failed.
struct DesignOutcome {
    DesignStatus Status = kDesignNotSolved;
    int Passes = 0;
    bool Searched = false;  // whether a thickness search ran
    std::string Refusal;    // one line, in the user-interface language; empty unless refused
    std::vector<std::string> UltimateMessages;
    std::vector<std::string> ServiceMessages;
    std::vector<std::string> UltimateInput;
    std::vector<std::string> ServiceInput;
};

// progress: called with the step reached, 0 to 90 in a pass and 100 when a thickness search found
// a passing set (CalculationRun::Progress); may be empty. cancel: null, or a flag read between the
// steps of a pass, between load combinations and between passes; once it reads true the run stops.
//
// Afterwards the model holds:
//   complete: sheet parts (laid out when there were none) with their thicknesses chosen (a searched
//     part takes the first option that passed, or the last option) and named in text 0, each
//     part's governing check and utilisations; the elements, both solved analysis models, the load
//     combinations, envelopes and design and connection results of the last pass; ResultsValid 1.
//   not solved: the same input changes, the result tables empty, ResultsValid 0.
//   cancelled: its input exactly as before the call (KAIKKI_data::Snapshot equal), no results.
//   refused: its input exactly as before the call, no results.
//   no profile: nothing changed.
DesignOutcome DesignProject(KAIKKI_data& model, const std::function<void(int)>& progress = {},
                            const std::atomic<bool>* cancel = nullptr);

// A second model to design on another thread: built from model's program folder (so it reads the
// same data files), in model's user-interface language (the check names the design writes are
// texts of that language), with model's input restored (KAIKKI_data::Restore). Everything
// DesignProject reads is then as in model.
std::unique_ptr<KAIKKI_data> CopyForDesign(const KAIKKI_data& model);

// Takes over a design run elsewhere: designed is a second model that was restored from designedFrom
// (a snapshot of model) and then given to DesignProject, typically on a worker thread that has
// finished. model then holds what DesignProject would have left in it: designed's input (the parts
// laid out, thicknesses chosen and named) with the sheet parts' check results, the elements, both
// analysis models, the load combinations, envelopes, design and connection results and
// ResultsValid; these are moved out of designed. Returns 0; -1, with nothing changed, when model's
// input no longer equals designedFrom (it was edited meanwhile, so the results would belong to
// other input).
int TakeOverDesign(KAIKKI_data& model, const ProjectInput& designedFrom, KAIKKI_data& designed);

}  // namespace kirvos
