#pragma once
// A linked vertex + fragment shader pair.

#include "platform/engine/math.h"

#include <epoxy/gl.h>

#include <string>

namespace Desktop {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False, with the compiler's or linker's log in `error`, when it does not build.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(_program); }

    void Set(const char* name, const Engine::Mat4& value) const;
    void Set(const char* name, const Engine::Vec3& value) const;
    void Set(const char* name, const Engine::Color& value) const;
    void Set(const char* name, const Engine::Vec4& value) const;
    void Set(const char* name, int value) const;

private:
    GLint Location(const char* name) const { return glGetUniformLocation(_program, name); }

    GLuint _program = 0;
};

}  // namespace Desktop
