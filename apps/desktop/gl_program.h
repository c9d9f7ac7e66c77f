#pragma once
// A linked vertex + fragment shader pair. Uniforms are found by name once
// (Uniform) and set by their location every frame.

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

    // -1 (which setting ignores) when the program has no such uniform.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    static void Set(GLint location, const Engine::Mat4& value);
    static void Set(GLint location, const glm::mat3& value);
    static void Set(GLint location, const Engine::Vec3& value);
    static void Set(GLint location, const Engine::Color& value);
    static void Set(GLint location, const Engine::Vec4& value);
    static void Set(GLint location, int value);

private:
    GLuint _program = 0;
};

}  // namespace Desktop
