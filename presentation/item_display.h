// One item of the questionnaire on the question card: the question in the title label and
// the three answers drawn centred on their panels, while HelperWindow, laid over the client
// area, fades out so that the item emerges from black. A press on an answer panel shows it
// pressed (its own look shrunk to 90 per cent); the release answers the item.
#pragma once

#include <cstdint>
#include <optional>

#include "res/pictures.h"
#include "runtime/control_ref.h"

// The background picture of the answer panels, set again for every item.
inline constexpr auto& AnswerPanelPicture = res::answer_panel_jpg;

// Shows record n of ItemBank; n outside the bank is the fatal index error.
void ShowItem(int32_t n);
void PressAnswerPanel(const rt::DrawPanelRef& panel);

// The answer panels' handlers; x, y and the key state are not used.
std::optional<bool> OnAnswerADown(int x, int y, int keys);
std::optional<bool> OnAnswerBDown(int x, int y, int keys);
std::optional<bool> OnAnswerCDown(int x, int y, int keys);
std::optional<bool> OnAnswerAUp(int x, int y, int keys);
std::optional<bool> OnAnswerBUp(int x, int y, int keys);
std::optional<bool> OnAnswerCUp(int x, int y, int keys);
