// The dialogs the bars and the toolbar open beside the menus and shops: the
// tips book `dialog_tips`, the legend `legendD`, the achievements panel
// `acvD`, the follow dialog `followD` and, in developer runs, the developer
// panel `navigatorX`.
#pragma once

namespace pq {

class Application;

// Puts them on the game object (once each); the game-screen set-up
// initialises them by name and leaving the game releases them.
void installHudDialogs(Application& app, bool developer = false);

}  // namespace pq
