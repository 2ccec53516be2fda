#include "design/input_refusal.h"

#include "design/diaphragm_checks.h"
#include "design/load_combinations.h"
#include "design/sheet_properties.h"
#include "project/factor_ranges.h"
#include "project/geometry_ranges.h"
#include "project/input_messages.h"
#include "project/project_model.h"

namespace kirvos {

int DesignInputRefusal(const KAIKKI_data& model, std::string& message) {
    message.clear();
    if (const auto issue = FirstGeometryIssue(model.Spans, model.Supports)) {
        message = GeometryIssueMessage(model.Texts, *issue);
        return -1;
    }
    if (const int spans = LoadedSpanCount(model); spans > kMaxLoadedSpans) {
        message = TooManySpansMessage(model.Texts, spans, kMaxLoadedSpans);
        return -1;
    }
    if (const int factor = FirstFactorOutOfRange(model.Standards); factor >= 0) {
        message = FactorRangeMessage(model.Texts, factor, model.Standards.Factor(factor));
        return -1;
    }
    // -1 is no fastener (the place is not checked); any other index must name a catalogue entry.
    const KiinnikeVektori& fasteners = model.Fasteners;
    const int places[3][2] = {{LiitosTulosVektori::kSupportPlace, fasteners.SupportFastener},
                              {LiitosTulosVektori::kJointPlace, fasteners.JointFastener},
                              {LiitosTulosVektori::kSeamPlace, fasteners.SeamFastener}};
    for (const auto& [place, index] : places) {
        if (index == -1 || (index >= 0 && index < fasteners.Count())) continue;
        message = FastenerIndexMessage(model.Texts, place, index, fasteners.Count());
        return -1;
    }
    // Under EN 1993-1-3 an end support bears with the profile's tested or calculated end-support
    // value (category 1); none is derived from the intermediate one.
    if (model.StandardIndex == 1) {
        if (const ProfiiliArvot* data = SelectedProfileData(model)) {
            constexpr int kCoreThickness = 12, kEndSupport = 53;
            for (int line = 1; line <= data->LineCount(kCoreThickness); ++line) {
                if (ProfileValue(data, kEndSupport, line) > 0.0) continue;
                const int selected = model.Profiles.SelectedProfile;
                message = EndSupportValueMessage(model.Texts, selected >= 0 ? model.Profiles.Text(selected, 0) : "",
                                                 ProfileValue(data, kCoreThickness, line));
                return -1;
            }
        }
    }
    return DiaphragmDataError(model, message);
}

}  // namespace kirvos
