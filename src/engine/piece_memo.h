// The memo of small pictures over opaque colour squares. The window frames and the 8 x 8 font
// draw every piece by composing the square and the picture at the composition's corner and
// copying that on: a quick battle window is some 160 such pieces and its icons, a panel a few
// dozen glyphs. The same picture over the same square always gives the same pixels, so each
// (picture, colour) is composed once, from the two sheets, and later draws copy it on. The memo
// goes with the tile memo's clears (a sheet's pixels or key, or the sprite table, changed).
#pragma once

namespace vk {

// Draws sprite over colour square SPRITE_SQUARE + (colour AND 15) at (x, y) as the corner would
// have, leaving display-list entry 0 and the top layer's opacity as the composition leaves them.
// False (nothing done) when the piece must go through the corner: a square that does not cover it,
// a piece larger than 16 x 16 (the battle windows' icons), a sheet or page missing or lost, or a
// clip that cuts it.
bool piece_memo_draw(int sprite, int colour, int x, int y);
// Off: every piece goes through the corner (the tests compare the two).
extern bool piece_memo_enabled;
// Draws that found their piece in the memo (for the tests).
extern long piece_memo_hits;
// Pieces drawn from the memo, found or composed into it: a caller that keeps what a run of
// pieces put on the page knows by it that none went through the corner.
extern long piece_memo_draws;

}  // namespace vk
