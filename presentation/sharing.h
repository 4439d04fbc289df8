// Sharing the result: the share button on the scoring page saves a snapshot of the result
// panel as a bitmap file under a name the user picks in the save dialog ("share.jpg" is
// proposed; the content is a BMP whatever the name).
#pragma once

void OnShareClick();
