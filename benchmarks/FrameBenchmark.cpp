// Filled in with the scene.
