/*
 * Compiles and links a vertex and a fragment shader into one program, and passes uniform values to
 * GL. Build stops at the first stage that fails and hands back that stage's log. The Set overloads
 * write to whichever program is current, so Use has to come before them.
 */
#include "apps/desktop/gl_program.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

namespace Desktop {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The extra zeroed char keeps the text terminated, and the buffer non-empty, even when GL
    // reports a log length of 0.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        // 0 is never a valid shader name, so Build can take it as failure.
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program) glDeleteProgram(_program);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex) return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        // The vertex shader has already compiled by now and would leak without this.
        glDeleteShader(vertex);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion here; GL frees them once the program that
    // holds them is gone.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    // After a failed link the program object still exists, as its log is read from it, and the
    // destructor deletes it.
    if (!ok) error = InfoLog(_program, true);
    return ok != 0;
}

void GlProgram::Set(GLint location, const Engine::Mat4& value) {
    // No transpose is asked for, since glm stores matrices by column as GL expects.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const glm::mat3& value) {
    glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::Set(GLint location, const Engine::Vec3& value) { glUniform3f(location, value.x, value.y, value.z); }
void GlProgram::Set(GLint location, const Engine::Color& value) { glUniform4f(location, value.r, value.g, value.b, value.a); }
void GlProgram::Set(GLint location, const Engine::Vec4& value) { glUniform4f(location, value.x, value.y, value.z, value.w); }
void GlProgram::Set(GLint location, int value) { glUniform1i(location, value); }

}  // namespace Desktop
