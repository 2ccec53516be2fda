// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the language files as the windows show them.

#include <QString>

namespace kirvos {

// A text of the model (UTF-8) as a QString; a null pointer gives an empty string.
inline QString FromUtf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// The text with its first "%s" replaced by value (the language texts name their one argument the
// printf way). The value is inserted as it stands, so a "%" in it is never read as a conversion;
// a text without "%s" gets the value after a blank.
inline QString FormatText(const QString& text, const QString& value) {
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at < 0) return text + QLatin1Char(' ') + value;
    QString result = text;
    return result.replace(at, 2, value);
}

// A message about a file, naming it first: "/home/a/roof.ws1:\n<message>" (the path in the
// system's separators). A message that names the file already is returned as it is.
QString NamingFile(const QString& path, const QString& message);

// The text without the "&" marks of its keyboard accelerator ("&&" stays one "&").
QString WithoutAccelerator(const QString& text);

}  // namespace kirvos
