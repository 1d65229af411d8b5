#pragma once

namespace qorn::platform {

// What every interface here is: owned through a pointer, never copied, and used on the main thread only.
class Interface {
public:
    Interface() = default;
    Interface(Interface const&) = delete;
    Interface& operator=(Interface const&) = delete;
    virtual ~Interface() = default;
};

}
