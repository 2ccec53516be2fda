#include "ui/ui_text.h"

namespace kirvos {

QString WithoutAccelerator(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        result += text[i];
    }
    return result;
}

}  // namespace kirvos
