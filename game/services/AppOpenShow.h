// The app-open advert's gate. While `canshow` is above zero, coming back to the app shows no
// app-open advert: the game itself sent the player away (the store's review sheet) and returning
// is not a fresh visit. Every raise is paired with exactly one lowering.
// PLACEHOLDER: the app-open advert itself arrives with the services work; only the gate exists.
#pragma once

namespace Game {

struct AppOpenShow {
    static inline int canshow = 0;
};

}  // namespace Game
