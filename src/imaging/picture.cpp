// The picture classes land here.
