// SPDX-FileCopyrightText: 2026 The Pitrenka team <pitrenka@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The XML readers a KVTML list could be read with, side by side on the generated list of 100,000
// entries: the program's quick scanner and QXmlStreamReader reading the whole list, and
// QXmlStreamReader and expat walking the file as a list reader does (every element's text and id).
#pragma once

namespace bench {

void benchXmlReaders(int runs);

} // namespace bench
