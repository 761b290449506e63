#pragma once
// What a few fonts of a run keep for the run (measurements, laid-out texts): one T per font,
// found by comparing fonts, made by T(font) at first use.
#include <QFont>

#include <memory>
#include <utility>
#include <vector>

namespace tlv {

template <class T> T& keptForFont(const QFont& font) {
    static std::vector<std::pair<QFont, std::unique_ptr<T>>> known;
    for (const auto& [kept, value] : known)
        if (kept == font) return *value;
    known.emplace_back(font, std::make_unique<T>(font));
    return *known.back().second;
}

} // namespace tlv
