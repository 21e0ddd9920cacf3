"""Picture sources: one module per subsystem, each drawing its sprites with the helpers of artlib."""
