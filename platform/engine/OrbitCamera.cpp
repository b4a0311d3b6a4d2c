/*
 * An action and a node effect work together here: each step of the action sets the angle, and the
 * effect draws the node's tree under a matrix that turns it.
 */
#include "engine/OrbitCamera.h"

#include "engine/Action.h"
#include "engine/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

/// Shows a node turned about the vertical axis through its anchor.
class Turned : public NodeEffect {
public:
    void draw(Node& node, Renderer& renderer, const Transform& world) override
    {
        // The matrix acts on world coordinates, so the anchor is taken there. Only its x matters
        // to a turn about a vertical line.
        const glm::vec3 axis(world.apply(Vec2(node.anchor().x * node.width(), node.anchor().y * node.height())).x, 0,
                             0);
        const glm::mat4 toAxis = glm::translate(glm::mat4(1), axis);
        const glm::mat4 turn = glm::translate(glm::rotate(toAxis, toRadians(-degrees), glm::vec3(0, 1, 0)), -axis);
        Matrix4 matrix;
        std::copy_n(glm::value_ptr(turn), matrix.size(), matrix.begin());
        renderer.drawTransformed(matrix, [&] { node.drawTree(renderer, world); });
    }

    float degrees = 0;
};

class Orbit : public Action {
public:
    Orbit(float seconds, float from, float to) : Action(seconds), from_(from), to_(to) {}

private:
    void update(float progress) override
    {
        turned_->degrees = std::lerp(from_, to_, progress);
        // At a whole turn, such as 0 or 360, the effect is taken off; after any other last angle
        // it stays set.
        const bool facesFront = std::fmod(turned_->degrees, 360.0f) == 0;
        target()->setEffect(facesFront ? nullptr : turned_.get());
    }

    Ref<Turned> turned_ = make<Turned>();
    float from_;
    float to_;
};

} // namespace

Action* orbit(float seconds, float fromDegrees, float toDegrees)
{
    return make<Orbit>(seconds, fromDegrees, toDegrees);
}

} // namespace engine
