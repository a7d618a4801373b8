/*
 * Holds one replaceable function for each kind of message in file-level state and forwards calls
 * to it; while a slot is empty, the call does nothing.
 */
#include "game/objects/ItemFeedback.h"

namespace Game {

namespace {
ItemFeedback::FloatingText g_text;
ItemFeedback::Toast g_toast;
}  // namespace

void ItemFeedback::SetFloatingText(FloatingText f) { g_text = std::move(f); }
void ItemFeedback::SetToast(Toast f) { g_toast = std::move(f); }

void ItemFeedback::ShowText(rq::Vector3 pos, const std::string& msg, rq::Color color) {
    if (g_text) g_text(pos, msg, color);
}

void ItemFeedback::ShowToast(const std::string& msg) {
    if (g_toast) g_toast(msg);
}

}  // namespace Game
