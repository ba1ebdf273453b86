// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// What the editor window is opened with: the list to edit, read (or made new) before the window
// opens, so that a file that cannot be read is told over the window it was chosen from.
#pragma once

#include "listediting/list_document.h"

#include <QString>

#include <optional>

namespace editor {

inline const QString kEditorWindow = QStringLiteral("szerkeszto");

struct EditorValues {
    std::optional<listediting::ListDocument> pending; // taken by the window when it loads
    // The pending list comes from a recovery copy: it opens with its changes not saved.
    bool recovered = false;
};

} // namespace editor
