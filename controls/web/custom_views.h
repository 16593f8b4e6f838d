// custom_views.h: the four custom controls on the web page's canvas: the player panel, the
// dice panel, the token and the skinned button, each drawn from what its model control holds
// as its desktop widget draws it (controls/qt/), with the skinned button's shape.
#pragma once

namespace vz::web {

// Gives the web mirror the drawing of the four custom kinds; call it before making a mirror.
void registerCustomViews();

} // namespace vz::web
