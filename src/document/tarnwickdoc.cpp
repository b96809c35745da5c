// The document lands here.
