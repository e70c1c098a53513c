// The window messages the engine's window procedure handles. Both backends translate their own
// events into these; the values are ours, only the names follow the game's window procedure.
#pragma once
#include <cstdint>

namespace vk::platform {

enum MsgId : uint32_t {
  WM_NULL = 0,
  WM_DESTROY,
  WM_MOVE,
  WM_SIZE,
  WM_PAINT,
  WM_CLOSE,
  WM_QUIT,
  WM_ACTIVATEAPP,
  WM_NCACTIVATE,
  WM_SETCURSOR,
  WM_KEYDOWN,
  WM_SYSKEYDOWN,
  WM_MOUSEMOVE,
  WM_LBUTTONDOWN,
  WM_LBUTTONUP,
  WM_LBUTTONDBLCLK,
  WM_RBUTTONDOWN,
  WM_RBUTTONUP,
  WM_RBUTTONDBLCLK,
  WM_QUERYNEWPALETTE,
  WM_PALETTECHANGED,
  MM_MCINOTIFY,
  // The system ends the program (SIGTERM, SIGINT): wParam 1 ends it as a confirmed quit does.
  WM_ENDSESSION,
};

// wParam of MM_MCINOTIFY.
enum mci_notify : intptr_t {
  MCI_NOTIFY_SUCCESSFUL = 1,
  MCI_NOTIFY_SUPERSEDED = 2,
  MCI_NOTIFY_ABORTED = 4,
  MCI_NOTIFY_FAILURE = 8,
};

struct Msg {
  uint32_t message = WM_NULL;
  intptr_t wparam = 0;
  intptr_t lparam = 0;
};

}  // namespace vk::platform
