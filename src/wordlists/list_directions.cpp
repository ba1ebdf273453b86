// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordlists/list_directions.h"

#include "platform/settings.h"

#include <QStringList>

#include <array>
#include <utility>

namespace wordlists {

namespace {

// Names, not numbers, so that a settings file stays readable and survives the enum's order.
constexpr std::array<std::pair<Direction, const char *>, 3> kNames{{
    {Direction::ToHungarian, "to-hungarian"},
    {Direction::FromHungarian, "from-hungarian"},
    {Direction::DefinitionToWord, "definition-to-word"},
}};

std::optional<Direction> directionNamed(QStringView name)
{
    for (const auto &[direction, text] : kNames) {
        if (name == QLatin1String(text))
            return direction;
    }
    return std::nullopt;
}

QString nameOf(Direction direction)
{
    for (const auto &[known, text] : kNames) {
        if (known == direction)
            return QString::fromLatin1(text);
    }
    return {};
}

// Each line is "name<TAB>path": a tab ends the name, and a path may hold anything after it.
constexpr QChar kSeparator = u'\t';

QString pathOf(const QString &line)
{
    const qsizetype tab = line.indexOf(kSeparator);
    return tab < 0 ? QString() : line.sliced(tab + 1);
}

} // namespace

std::optional<Direction> rememberedDirection(const QString &path)
{
    for (const QString &line : platform::settings().texts(kListDirectionsSetting)) {
        if (pathOf(line) == path)
            return directionNamed(QStringView(line).left(line.indexOf(kSeparator)));
    }
    return std::nullopt;
}

void rememberDirection(const QString &path, Direction direction)
{
    if (path.isEmpty())
        return;
    QStringList lines = platform::settings().texts(kListDirectionsSetting);
    lines.removeIf([&path](const QString &line) { return pathOf(line) == path || pathOf(line).isEmpty(); });
    lines.prepend(nameOf(direction) + kSeparator + path);
    platform::settings().setTexts(kListDirectionsSetting, lines.mid(0, kListDirectionsKept));
}

} // namespace wordlists
