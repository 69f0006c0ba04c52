// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

namespace zodra {

// "Arial" as the windows' titles, letters and marquee use it: a character cell of the given
// height (internal leading included) and an average character width, both in pixels, at the
// given weight (100 to 900). Fontconfig gives Liberation Sans for Arial, with the same metrics.
// The size and stretch that come closest to the figures are worked out once per preset.
QFont TitleFont(int height, int width, int weight);

// The muted blue of the marquee and of the results window's titles at rest.
inline const QColor kTitleBlue(100, 100, 200);

} // namespace zodra
