/*
 * Runs the client against the test's own server with a content folder built in the test's data
 * folder. The constructor prepares both before any scene is loaded. The static helpers then work
 * on whichever scene is current, so a test loads one first; their paths start below its Canvas.
 */
#pragma once

#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Frame.h"
#include "engine/ui/Text.h"
#include "net/Settings.h"
#include "server/ServerFixture.h"

/// The game's client, pointed at a stand-in server, in scenes that hold nothing but the client's own panels.
class ClientFixture : public ServerFixture {
protected:
    ClientFixture() {
        const std::filesystem::path sources = dataFolder::path() / "content";
        files::write(sources / "scenes/MapScene.xml",
                     sceneWith(R"(<use template="net/ProfileChoice" name="Choice"/>)"));
        // Linked while sourceDir() still names the real content; after setSourceDir() below, each
        // link would point at itself.
        for (const char* folder : {"templates", "clips"})
            create_directory_symlink(content::sourceDir() / folder, sources / folder);
        content::setSourceDir(sources);
        useServer(server->url());
    }

    static std::string sceneWith(const std::string& objects) {
        return "<scene><Camera name='Camera'/><Cinematic name='Timers'/><Canvas name='Canvas'>" + objects +
               "</Canvas></scene>";
    }
    static void useServer(const std::string& url) { Settings::versionHost = Settings::statisticsHost = url; }
    static void run(double seconds = 0.5) {
        // A fractional quotient rounds up: 0.5 seconds at a step of 0.2 would run three frames.
        // Zero or less runs none.
        for (int step = 0; step < seconds / frame::stepSeconds; ++step) frame::step();
    }
    static std::string textAt(const std::string& path) { return scenes::root().at<Text>("Canvas/" + path)->text; }
    static bool shows(const std::string& path) { return scenes::root().at("Canvas/" + path)->activeInTree(); }
    static void tap(const std::string& path) {
        const Vec2 point = Camera::main()->worldToScreen(Vec2(scenes::root().at("Canvas/" + path)->position()));
        // Press and release are both injected before run() steps the next frame.
        input::inject::pointerDown(point);
        input::inject::pointerUp(point);
        run();
    }
};
