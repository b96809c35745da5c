// The map renderer lands here.
