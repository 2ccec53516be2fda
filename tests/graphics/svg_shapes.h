// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of an SVG file as the picture tests compare them: every path, polyline, polygon,
// rectangle and text in document order with its numbers, its text and the fill and stroke of the
// groups around it. Comparing these within a tolerance checks a drawing's structure without
// depending on the exact bytes the SVG writer produces.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kirvos::testing {

struct SvgShape {
    QString kind;                 // path, polyline, polygon, rect or text
    std::vector<double> numbers;  // coordinates in document order (path data, points, x y w h, text x y)
    QString text;                 // a text's content
    QString fill;
    QString stroke;
};

inline std::vector<double> NumbersIn(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?"));
    std::vector<double> numbers;
    auto it = number.globalMatch(text);
    while (it.hasNext()) numbers.push_back(it.next().captured().toDouble());
    return numbers;
}

inline std::vector<SvgShape> SvgShapes(const QByteArray& svg) {
    std::vector<SvgShape> shapes;
    std::vector<std::pair<QString, QString>> groups;  // fill and stroke of the open groups
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            if (!groups.empty()) groups.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const auto attributes = xml.attributes();
        const QString name = xml.name().toString();
        auto inherited = [&](const char* key, int which) {
            if (attributes.hasAttribute(QLatin1String(key))) return attributes.value(QLatin1String(key)).toString();
            return groups.empty() ? QString() : (which == 0 ? groups.back().first : groups.back().second);
        };
        if (name == QLatin1String("g")) {
            groups.emplace_back(inherited("fill", 0), inherited("stroke", 1));
            continue;
        }
        SvgShape shape{name, {}, {}, inherited("fill", 0), inherited("stroke", 1)};
        if (name == QLatin1String("path")) {
            shape.numbers = NumbersIn(attributes.value(QLatin1String("d")).toString());
        } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
            shape.numbers = NumbersIn(attributes.value(QLatin1String("points")).toString());
        } else if (name == QLatin1String("rect")) {
            for (const char* key : {"x", "y", "width", "height"})
                shape.numbers.push_back(attributes.value(QLatin1String(key)).toDouble());
        } else if (name == QLatin1String("text")) {
            shape.numbers = {attributes.value(QLatin1String("x")).toDouble(),
                             attributes.value(QLatin1String("y")).toDouble()};
            shape.text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else {
            continue;
        }
        shapes.push_back(shape);
    }
    return shapes;
}

// Shapes of one kind.
inline std::vector<SvgShape> OfKind(const std::vector<SvgShape>& shapes, const char* kind) {
    std::vector<SvgShape> selected;
    for (const SvgShape& shape : shapes) {
        if (shape.kind == QLatin1String(kind)) selected.push_back(shape);
    }
    return selected;
}

}  // namespace kirvos::testing
