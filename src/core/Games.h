#pragma once

// How the layers below the games start one. The table of games behind this is in app/Games.cpp.

/// Cross-fades to the loading scene of the machine with this game id and logs its analytics event. Whether its pack is
/// there is the caller's concern. An unknown id does nothing.
void startMachine(int gameId);

/// Whether the lobby knows a machine of this id.
bool isMachine(int gameId);

/// The analytics event of watching a locked machine's video; null for a machine that has none.
const char* machinePreviewEvent(int gameId);
