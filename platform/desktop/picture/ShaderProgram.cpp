/*
 * Builds a program from the shared vertex shader and one fragment shader, then feeds it vertices
 * straight from memory. The attribute table ties the shader's inputs to the fields of a vertex,
 * and both the constructor and drawing walk it by index.
 */
#include "platform/desktop/picture/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

#include "platform/Failure.h"
#include "platform/desktop/picture/Shaders.h"

namespace blockwright {
namespace {

struct Attribute {
    const char* Name;
    GLint NoOfFloats;
    std::size_t Offset;
};

// The position in this table is also the attribute's location. A shape goes in as four floats:
// half width, half height, corner radius and border width. A change to the fields of Vertex must
// be matched here and in the shader.
constexpr std::array<Attribute, 5> Attributes{{
    {"vertexPosition", 4, offsetof(Vertex, Position)},
    {"vertexFill", 4, offsetof(Vertex, Fill)},
    {"vertexLocal", 2, offsetof(Vertex, Local)},
    {"vertexShape", 4, offsetof(Vertex, Shape)},
    {"vertexBorder", 4, offsetof(Vertex, Border)},
}};

// Compile errors are not looked at here, since a shader that failed to compile makes linking fail,
// and Link reports that.
void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;

    std::array<char, 1024> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw Failure(std::string("The graphics driver refuses a shader: ") + reason.data());
}

}  // namespace

ShaderProgram::ShaderProgram(const char* fragmentSource) : id_(glCreateProgram()) {
    AttachShader(id_, GL_VERTEX_SHADER, shaders::Placing);
    AttachShader(id_, GL_FRAGMENT_SHADER, std::string(shaders::Precision) + fragmentSource);
    // Locations take effect only when the program is linked, so they are bound before that, while
    // the uniform can be looked up only afterwards.
    for (GLuint index = 0; index < Attributes.size(); ++index)
        glBindAttribLocation(id_, index, Attributes[index].Name);
    Link(id_);
    screenSizeLocation_ = glGetUniformLocation(id_, "screenSize");
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id_);
}

void ShaderProgram::Draw(const std::vector<Vertex>& vertices, Vec2 screenSize) const {
    glUseProgram(id_);
    glUniform2f(screenSizeLocation_, screenSize.x, screenSize.y);
    // These are addresses in ordinary memory, which holds only while no array buffer is bound.
    // They are read during the draw call, so the vertices need not outlive it.
    const auto* bytes = reinterpret_cast<const std::byte*>(vertices.data());
    for (GLuint index = 0; index < Attributes.size(); ++index) {
        const Attribute& attribute = Attributes[index];
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, attribute.NoOfFloats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              bytes + attribute.Offset);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace blockwright
