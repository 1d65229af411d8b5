#pragma once

#include "platform/linux/url_parser.h"
#include "platform/platform.h"
#include "support/fake_application.h"
#include "support/fake_desktop.h"
#include "support/fake_display.h"
#include "support/fake_http.h"
#include "support/fake_loop.h"
#include "support/fake_paste.h"
#include "support/fake_web.h"
#include "support/pending.h"

namespace qorn::test {

// A system without a display or a network, which writes down what it is asked. Files and the URL parser are real.
struct FakePlatform {
    platform::Url url(std::string_view text) const { return urls.parse(text).value(); }

    FakeApplication application;
    FakeLoop loop;
    platform::WebKitUrlParser urls;
    FakeDisplay display;
    FakeWebEngine web;
    FakeHttp http;
    FakeShortcuts shortcuts;
    FakeClipboard clipboard;
    FakeKeyboard keyboard{clipboard};
    FakeTray tray;
    FakeNotifications notifications;
    FakeKeychain keychain;
    FakeOpener opener;
    FakeLauncher launcher;
    FakeScreenCapture screen_capture;

    platform::Platform platform{application, loop, urls, display, web, http, shortcuts, clipboard, keyboard, tray,
        notifications, keychain, opener, launcher, screen_capture};
};

}
